/*
 * Behaviour of the platform doubles: scripted message box answers, a replayable random source,
 * video players that count stops together, and installAll, which resets game state and wiring
 * before putting every double in place.
 */
#include <QStandardPaths>
#include "fakes.h"
#include "fake_file_dialog.h"
#include "fake_links.h"
#include "fake_printer.h"
#include "engine/game_state.h"
#include "platform/zoom.h"
#include "shell/wiring.h"
#include <QWidget>

namespace fakes {

MessageBoxes &MessageBoxes::install() { return installDouble<MessageBoxes, platform::MessageBox>(); }

platform::Answer MessageBoxes::ask(const QString &prompt, platform::Style style, const QString &title)
{
    asked.append({prompt, style, title});
    if (onAsk)
        onAsk(asked.last());
    // After the scripted answers run out, every box gets `fallback`.
    if (answers.empty())
        return fallback;
    const platform::Answer a = answers.front();
    answers.pop_front();
    return a;
}

Clock &Clock::install(double start)
{
    Clock &c = installDouble<Clock, platform::Clock>();
    c.now = start;
    return c;
}

Random &Random::install() { return installDouble<Random, platform::Random>(); }

double Random::next()
{
    // Draws count from the last reseed, so a script or the values list replays after each reseed;
    // with values {0.1, 0.5}, the third draw since a reseed is 0.1.
    const long draw = drawsSinceReseed++;
    if (script)
        return script(reseeds, draw);
    if (!values.isEmpty())
        return values.at(int(draw % values.size()));
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

void Random::reseed(double reading)
{
    ++reseeds;
    drawsSinceReseed = 0;
    readings.append(reading);
}

VideoPlayer::VideoPlayer(QWidget *parent, std::shared_ptr<int> stops)
    : widget(new QWidget(parent)), stops(std::move(stops))
{
    // Parented to the window, the player dies with it, hence the QPointer in VideoPlayers.
    setParent(parent);
}

VideoPlayers &VideoPlayers::install() { return installDouble<VideoPlayers, platform::VideoPlayers>(); }

platform::VideoPlayer *VideoPlayers::create(QWidget *parent)
{
    // Each player shares the one stops counter; with `available` false none is made.
    last = available ? new VideoPlayer(parent, stops) : nullptr;
    return last;
}

void installAll()
{
    // Settings and records go to a test folder, never the player's own.
    QStandardPaths::setTestModeEnabled(true);
    game::reset();
    shell::wire_windows();
    MessageBoxes::install();
    Clock::install();
    Random::install();
    VideoPlayers::install();
    FileDialogs::install();
    Printer::install();
    Links::install();
    // The windows at the game's own size, or at the size factor CTest asks for.
    zoom::use(qEnvironmentVariableIsSet("TESSARO_ZOOM") ? qEnvironmentVariableIntValue("TESSARO_ZOOM") : 100);
}

} // namespace fakes
