/*
 * Builds the worksheet as a hidden widget and prints it by drawing each element again in twips at
 * the page_layout rectangles. The widgets are not rendered themselves. Print_it collects one sheet
 * per requested page. Each sheet's callback first fills the cell fields and labels, then
 * paintSheet copies their texts, fonts, alignments and palette colours onto the printer, so the
 * fill must run before every paint.
 */
#include "windows/worksheet_page.h"
#include "engine/cell.h"
#include "engine/game_state.h"
#include "platform/clock.h"
#include "platform/lazy_window.h"
#include "platform/translations.h"
#include "platform/units.h"
#include "windows/board_window.h"
#include "windows/start_window.h"
#include "windows/worksheet_layout.h"
#include <QDateTime>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <utility>

printable &printable_page() { return platform::window<printable>(); }
printable *existingPrintable() { return platform::existingWindow<printable>(); }

namespace worksheet {

namespace {

// The time and the date as the player writes them: the fixed English forms, or the player's locale's
// short forms when a translation runs (the default locale is the system's unless a test sets one).
std::pair<QString, QString> timeAndDate(const QDateTime &when)
{
    if (!platform::translated())
        return {when.toString("HH:mm:ss"), when.toString("dd/MM/yyyy")};
    const QLocale locale;
    return {locale.toString(when.time(), QLocale::ShortFormat), locale.toString(when.date(), QLocale::ShortFormat)};
}

} // namespace

QString puzzleDateLine(const QDateTime &when)
{
    const auto [time, date] = timeAndDate(when);
    // The whole line goes through tr so a translation can reorder the time and the date or change
    // the wording around them.
    return printable::tr("Produced at %1,  %2").arg(time, date);
}

QString solutionDateLine(const QDateTime &when)
{
    const auto [time, date] = timeAndDate(when);
    return printable::tr("Date produced: %1, %2 Puzzle Number:_______").arg(time, date);
}

} // namespace worksheet

namespace {

constexpr quint32 NoticeGrey = 0x00C0C0C0;
constexpr int NoticePadding = 90; // twips of grey around the notice's text
constexpr int CellBorder = 15;    // twips; the overlap of neighbouring cells

// Draws text as a label or field of the page shows it, in twips: the font at its
// point size (20 twips to the point), made smaller when needed so that all of the
// text fits its box, as a long title or number would not at full size.
void drawText(QPainter &painter, const QRect &box, const QFont &font, int flags, const QString &text)
{
    QFont f(font);
    f.setHintingPreference(QFont::PreferNoHinting);
    // The painter works in twips, so the pixel size is set in twips: 26.25 points gives 525, and
    // 42 points gives 840.
    f.setPixelSize(qRound(font.pointSizeF() * 20));
    const auto fits = [&] {
        const QRectF needed = QFontMetricsF(f).boundingRect(QRectF(box), flags, text);
        return needed.width() <= box.width() && needed.height() <= box.height();
    };
    // Each pass shrinks the size by a twentieth with integer division, for example 840, 798, 758.
    // It stops once the text fits or the size is 40 twips or below, so very long text can still
    // overflow its box.
    while (f.pixelSize() > 40 && !fits())
        f.setPixelSize(f.pixelSize() * 19 / 20);
    painter.setFont(f);
    painter.drawText(box, flags, text);
}

void drawLabel(QPainter &painter, const QLabel &label, const QRect &box, int padding = 0)
{
    painter.fillRect(box, label.palette().color(QPalette::Window));
    painter.setPen(label.palette().color(QPalette::WindowText));
    // The word-wrap flag is passed to both the measuring and the drawing, so a wrapping label is
    // measured at its wrapped height.
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    drawText(painter, box.adjusted(padding, padding, -padding, -padding), label.font(), flags, label.text());
}

void drawCell(QPainter &painter, const QLineEdit &field, const QRect &box)
{
    // The 15-twip pen is centred on the path, so the rectangle is inset by half the width to keep
    // the stroke inside the box. Where cells overlap by 15, neighbouring borders then land on the
    // same thin line.
    painter.setPen(QPen(Qt::black, CellBorder, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(field.palette().color(QPalette::Base));
    const qreal half = CellBorder / 2.0;
    painter.drawRect(QRectF(box).adjusted(half, half, -half, -half));
    painter.setPen(field.palette().color(QPalette::Text));
    drawText(painter, box, field.font(), Qt::AlignCenter, field.text());
}

// The page is printed on paper, so its elements are black on their own background
// whatever the desktop's colours.
void usePaperColours(QWidget &w, const QColor &background)
{
    QPalette p = w.palette();
    // All colour groups are set because Print_it disables the page, and disabled widgets would
    // otherwise read other colours from the palette.
    for (auto role : {QPalette::Window, QPalette::Base})
        p.setColor(QPalette::All, role, background);
    for (auto role : {QPalette::WindowText, QPalette::Text})
        p.setColor(QPalette::All, role, Qt::black);
    w.setPalette(p);
    // Without this, the widget would not paint the Window colour that was set, and would show its
    // parent through it.
    w.setAutoFillBackground(true);
}

} // namespace

printable::printable() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Sudoku Tessaro worksheet");
    // The widget's size is the page's twips converted to pixels, matching the twips coordinates
    // used for its children below.
    setFixedSize(units::twipsSize(page_layout::page.width(), page_layout::page.height()));
    usePaperColours(*this, Qt::white);

    const auto twipsRect = [](const QRect &r) { return units::twipsRect(r.x(), r.y(), r.width(), r.height()); };

    title = createLabel(twipsRect(page_layout::title), units::font("Arial", 26.25, QFont::Bold), Qt::white);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setWordWrap(true);

    Shape5 = new QWidget(this);
    Shape5->setGeometry(twipsRect(page_layout::backing));
    usePaperColours(*Shape5, Qt::black);

    // Fields are made in board order (k = 9 * row + column from zero), so Number[k] matches
    // page_layout::cell(k) and game cell k.
    for (int k = 0; k < 81; ++k) {
        auto *c = new QLineEdit(this);
        c->setGeometry(twipsRect(page_layout::cell(k)));
        c->setAlignment(Qt::AlignCenter);
        // A cell holds one character, the single digit shown.
        c->setMaxLength(1);
        c->setFont(units::font("Arial", 42));
        usePaperColours(*c, Qt::white);
        Number[k] = c;
    }

    Date = createLabel(twipsRect(page_layout::date), units::font("Arial", 14.25), Qt::white);
    puzzle_no = createLabel(twipsRect(page_layout::number), units::font("Arial", 14.25), Qt::white);
    puzzle_no->setText(tr("Puzzle Number:"));
    copyright = createLabel(twipsRect(page_layout::notice), units::font("Arial", 9.75, QFont::Normal, true),
                            units::bgr(NoticeGrey));
    copyright->setWordWrap(true);
    copyright->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The margin equals NoticePadding so the printed notice is inset by the same amount that
    // paintSheet passes to drawLabel.
    copyright->setMargin(units::twips(NoticePadding));
    copyright->setText(tr(worksheet::notice));
}

QLabel *printable::createLabel(const QRect &place, const QFont &font, const QColor &background)
{
    auto *label = new QLabel(this);
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    usePaperColours(*label, background);
    return label;
}

void printable::Print_it()
{
    // The board is enabled and shown again, and the start window is hidden if it has been made, so
    // the board is what remains on screen after printing.
    Form2 &board = form2();
    board.setEnabled(true);
    board.show();
    if (Form1 *start = existingForm1())
        start->hide();

    QList<platform::Sheet> sheets;
    // The puzzle sheet is appended first, so it prints before the solution when both are asked
    // for.
    if (game::print_puzzle)
        sheets.append(sheet(tr(worksheet::puzzleSheet), [this] {
            fill_puzzle_page();
            title->setText(tr("Sudoku Tessaro :%1").arg(game::print_title));
            Date->setText(worksheet::puzzleDateLine(platform::currentDateTime()));
            puzzle_no->setText(tr("Puzzle Number: %1").arg(game::print_number));
        }));
    if (game::print_solution)
        sheets.append(sheet(tr(worksheet::solutionSheet), [this] {
            fill_solution_page();
            title->setText(tr(worksheet::solutionTitle));
            Date->setText(worksheet::solutionDateLine(platform::currentDateTime()));
        }));
    platform::print(sheets);

    // The page is disabled and hidden again until the next print command enables it.
    setEnabled(false);
    hide();
}

// Only the texts: givens, hints and the player's entries, right or wrong, print alike.
void printable::fill_puzzle_page()
{
    const model::Game &game = game::current();
    // A digit of zero means an empty cell and prints as a blank field.
    for (int k = 0; k < 81; ++k)
        Number[k]->setText(game.cells[k].digit ? cell::digit(game.cells[k].digit) : QString());
}

void printable::fill_solution_page()
{
    const model::Game &game = game::current();
    for (int k = 0; k < 81; ++k)
        Number[k]->setText(cell::digit(model::solutionDigit(game.solution, k)));
}

platform::Sheet printable::sheet(const QString &name, const std::function<void()> &layOut)
{
    // The callback keeps its own copy of layOut, because the reference passed in does not outlive
    // this call.
    return {name, page_layout::page, [this, layOut](QPainter &painter) {
                layOut();
                paintSheet(painter);
            }};
}

void printable::paintSheet(QPainter &painter) const
{
    // The order of drawing matters: the white page first, then the black backing, then the cells
    // on top. Only the gaps between the boxes are left showing black as the thick lines.
    painter.fillRect(QRect(QPoint(), page_layout::page), palette().color(QPalette::Window));
    drawLabel(painter, *title, page_layout::title);
    painter.fillRect(page_layout::backing, Shape5->palette().color(QPalette::Window));
    for (int k = 0; k < 81; ++k)
        drawCell(painter, *Number[k], page_layout::cell(k));
    drawLabel(painter, *Date, page_layout::date);
    drawLabel(painter, *puzzle_no, page_layout::number);
    drawLabel(painter, *copyright, page_layout::notice, NoticePadding);
}
