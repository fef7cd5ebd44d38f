// The core's UTF-8 texts as Qt strings.
#pragma once

#include <QString>

#include <string_view>

namespace qbc::qt {

inline QString To_Q(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace qbc::qt
