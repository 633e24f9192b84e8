#pragma once
#include "engine/cell.h"
#include <QLineEdit>

// The colours of a board cell's field, as &H00BBGGRR values.
namespace cell {

quint32 backColor(const QLineEdit &cell);
quint32 foreColor(const QLineEdit &cell);
void setBackColor(QLineEdit &cell, quint32 bgr);
void setForeColor(QLineEdit &cell, quint32 bgr);

} // namespace cell
