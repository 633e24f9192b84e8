#include "clock/clock_text.h"

QString convert_time(qint64 value)
{
    qint64 hours = 0;
    qint64 minutes = 0;
    if (value >= 3600) {
        hours = value / 3600;
        value -= 3600 * hours;
    }
    if (value >= 60) {
        minutes = value / 60;
        value -= 60 * minutes;
    }
    if (hours > 24)
        hours = 0;
    // Each part is written as a number with a leading blank when not negative; zero
    // becomes "00" and a two-character text "0" and its last character.
    const auto part = [](qint64 n) {
        if (n == 0)
            return QStringLiteral("00");
        QString text = (n > 0 ? QStringLiteral(" ") : QString()) + QString::number(n);
        if (text.size() == 2)
            text = QChar('0') + text.right(1);
        return text.trimmed();
    };
    return part(hours) + ':' + part(minutes) + ':' + part(value);
}
