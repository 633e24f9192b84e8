/*
 * Reads and sets a board cell field's background and text colours, converting between the
 * palette's QColor and the &H00BBGGRR integers through units.
 */
#include "windows/cell_colours.h"
#include "platform/units.h"

namespace cell {

quint32 backColor(const QLineEdit &cell) { return units::toBgr(cell.palette().color(QPalette::Base)); }
quint32 foreColor(const QLineEdit &cell) { return units::toBgr(cell.palette().color(QPalette::Text)); }

// A disabled cell keeps its colours: they are state, not decoration.
static void setRole(QLineEdit &cell, QPalette::ColorRole role, quint32 bgr)
{
    QPalette p = cell.palette();
    // Setting the colour in every colour group, rather than only the active one, is what carries
    // it into the inactive and disabled states.
    p.setColor(QPalette::All, role, units::bgr(bgr));
    cell.setPalette(p);
}

// Base is the field's background and Text its digit, so the back and fore setters each change only
// that one role.
void setBackColor(QLineEdit &cell, quint32 bgr) { setRole(cell, QPalette::Base, bgr); }
void setForeColor(QLineEdit &cell, quint32 bgr) { setRole(cell, QPalette::Text, bgr); }

} // namespace cell
