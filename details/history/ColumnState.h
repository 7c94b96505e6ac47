#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

class CPropsProvider;

// Lists of integers kept in a binary workspace option (the history's column states,
// widths and order): a count, then the values. UI thread only.
[[nodiscard]] std::optional<std::vector<int>> ReadIntList(const CPropsProvider& settings, quint32 id);
bool WriteIntList(CPropsProvider& settings, quint32 id, const std::vector<int>& values);
