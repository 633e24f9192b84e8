#include "platform/paint_ahead.h"
#include <QBackingStore>
#include <QWidget>

// The buffer is made one line taller than the window. Qt then finds its size different
// at the first show and paints the whole window afresh, as for any new window, while
// the X11 buffer keeps the memory it has (it is only replaced when it is too small or
// twice too large).
void platform::paintAhead(QWidget &window)
{
    window.ensurePolished();
    window.createWinId();
    QBackingStore *store = window.backingStore();
    if (!store)
        return;
    const QRect all(QPoint(), window.size() + QSize(0, 1));
    store->resize(all.size());
    store->beginPaint(all);
    window.render(store->paintDevice());
    store->endPaint();
}
