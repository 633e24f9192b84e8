#include "windows/board_window.h"
#include <QLabel>

// Explain a Step's words: a framed line under the panel, shown only while a step is
// explained. Its text is its accessible name, so a screen reader hears each new one.
void Form2::createExplanation(QWidget *surface)
{
    explanation = new QLabel(surface);
    place(explanation, 8520, 6960, 2775, 1170);
    letter(explanation, "Arial", 8.25);
    explanation->setWordWrap(true);
    explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    explanation->setFrameShape(QFrame::Box);
    explanation->setAutoFillBackground(true);
    QPalette paper = explanation->palette();
    paper.setColor(QPalette::Window, Qt::white);
    paper.setColor(QPalette::WindowText, Qt::black);
    explanation->setPalette(paper);
    explanation->setAccessibleDescription(tr("Explanation"));
    explanation->setTextFormat(Qt::PlainText);
    explanation->hide();
}

void Form2::explain(const QString &words, const std::array<cell_painting::Teaching, 81> &signs)
{
    explanation->setText(words);
    explanation->setToolTip(words);
    explanation->show();
    explanation->raise();
    for (int k = 0; k < 81; ++k)
        Number[k]->setTeaching(signs[k]);
}

void Form2::clearExplanation()
{
    if (!explanation || explanation->isHidden())
        return;
    explanation->hide();
    explanation->clear();
    for (BoardCell *c : Number)
        c->setTeaching({});
}
