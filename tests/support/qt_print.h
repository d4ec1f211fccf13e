#pragma once
// Qt's strings as a failing test prints them: their text in quotes, not each UTF-16
// unit as a byte dump. Found by argument-dependent lookup, so Qt's own namespace.

#include <QString>
#include <QStringView>
#include <ostream>

QT_BEGIN_NAMESPACE

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(QStringView s, std::ostream* os) {
    *os << '"' << s.toString().toStdString() << '"';
}

QT_END_NAMESPACE
