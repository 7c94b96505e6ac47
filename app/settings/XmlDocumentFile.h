#pragma once

#include <QString>

#include <pugixml.hpp>

// The program's XML files (settings, history) share one outer form and one way of
// being written and kept aside. Any thread, one document at a time.

// Adds the declaration (version 1.0, UTF-8, standalone), the comment when it is not
// empty, and the root element with its `version` attribute; returns the root.
pugi::xml_node BuildXmlDocument(
    pugi::xml_document& document, const QString& rootName, const QString& version, const QString& comment);

// Writes the document with one tab per level, UTF-8, replacing the file atomically; on
// failure the old file stays and `errorText` says why.
[[nodiscard]] bool WriteXmlDocument(const pugi::xml_document& document, const QString& path, QString* errorText);

// Copies a file that exists but could not be read to "<path>.corrupt" (replacing an
// older copy), so that the next write does not destroy what it may still hold.
[[nodiscard]] bool KeepCorruptCopy(const QString& path, QString* errorText);
