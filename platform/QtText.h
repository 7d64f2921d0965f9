#pragma once
// Crossing between the logic's values and Qt's: texts (Windows-1252 bytes <-> QString),
// paths (the file system's bytes <-> QString) and colours (R + 256 G + 65536 B <-> QColor).

#include <QColor>
#include <QFile>
#include <QString>
#include <string>

#include "platform/Colors.h"
#include "platform/Text1252.h"

namespace platform {

inline QString ToQString(const std::string& bytes1252) { return QString::fromStdString(ToUtf8(bytes1252)); }
inline std::string FromQString(const QString& s) { return FromUtf8(s.toStdString()); }
// A window's text for the printer's text output, which shows it whole (ShownFromUtf8).
inline std::string ShownFromQString(const QString& s) { return ShownFromUtf8(s.toStdString()); }

// Paths stay the bytes the file system uses; only their display is a QString.
inline QString PathToQString(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }
inline std::string PathFromQString(const QString& path) { return QFile::encodeName(path).toStdString(); }

inline QColor ToQColor(long rgb) {
    RgbParts c = SplitRgb(rgb);
    return QColor(c.r, c.g, c.b);
}
inline long FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

}  // namespace platform
