/*
 * Holds the zoom factor in two function-local statics: the chosen step, read once from QSettings
 * and taken as 100 unless the stored value is one of Steps, and the screen's limit, which starts
 * at the largest step. Only steps are accepted, only choose() stores one, and inUse() takes the
 * smaller of the two.
 */
#include "platform/zoom.h"
#include <QSettings>
#include <algorithm>

namespace zoom {

namespace {

constexpr const char *Key = "view/zoom";

bool isStep(int percent) { return std::find(Steps.begin(), Steps.end(), percent) != Steps.end(); }

int &chosenNow()
{
    static int percent = [] {
        const int remembered = QSettings().value(Key, 100).toInt();
        return isStep(remembered) ? remembered : 100;
    }();
    return percent;
}

int &screenLimit()
{
    static int percent = Steps.back();
    return percent;
}

} // namespace

int chosen() { return chosenNow(); }

void use(int percent)
{
    if (isStep(percent))
        chosenNow() = percent;
}

void choose(int percent)
{
    if (!isStep(percent))
        return;
    chosenNow() = percent;
    QSettings().setValue(Key, percent);
}

// Never below the smallest step: limit(80) stores 100, so inUse() stays at 100 or more.
void limit(int percent) { screenLimit() = std::max(percent, Steps.front()); }

int inUse() { return std::min(chosen(), screenLimit()); }

int stepDown(int percent)
{
    const auto below = std::find_if(Steps.rbegin(), Steps.rend(), [percent](int s) { return s < percent; });
    return below == Steps.rend() ? percent : *below;
}

int stepUp(int percent)
{
    const auto above = std::find_if(Steps.begin(), Steps.end(), [percent](int s) { return s > percent; });
    return above == Steps.end() ? percent : *above;
}

} // namespace zoom

units::Scale units::zoomed() { return {zoom::inUse()}; }
