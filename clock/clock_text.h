#pragma once
#include <QString>
#include <QtGlobal>

// The clock's text: hours, minutes and seconds, each at least two digits, joined by
// colons. An hours part above 24 shows as 00.
QString convert_time(qint64 value);
