#pragma once

#include <QString>

#include <pugixml.hpp>

// The program's XML files (settings, history) share one outer form and one way of
// being written. Any thread, one document at a time.

// Adds the declaration (version 1.0, UTF-8, standalone), the comment when it is not
// empty, and the root element with its `version` attribute; returns the root.
pugi::xml_node BuildXmlDocument(
    pugi::xml_document& document, const QString& rootName, const QString& version, const QString& comment);

// Writes the document with one tab per level, UTF-8, replacing the file atomically; on
// failure the old file stays and `errorText` says why. A file that already holds exactly
// these bytes is left alone.
[[nodiscard]] bool WriteXmlDocument(const pugi::xml_document& document, const QString& path, QString* errorText);
