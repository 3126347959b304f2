/*
 * Builds and owns the popups that end a level, all on the same view services and EndingLevel, and
 * lets them be closed together.
 */
#pragma once

#include "level/end/PopupOutOfMove.h"
#include "level/end/PopupOutOfSpace.h"
#include "level/end/PopupQuit.h"
#include "level/end/PopupWarningWinStreak.h"
#include "level/end/UILose.h"
#include "level/end/UIWin.h"

namespace brivane {

/// The popups by which a level ends.
struct EndScreens {
    // The level and the streak controller are kept by reference, so both must outlive this struct.
    EndScreens(const ViewServices& view, EndingLevel& level, WinStreakController& winStreak)
        : win(view, level),
          lose(view, level),
          outOfMove(view, level),
          outOfSpace(view, level),
          quit(view, level),
          warning(view, level, winStreak) {}

    /// Without a sound.
    void CloseAll() {
        // A popup added below has to be listed here too, or CloseAll will leave it open.
        for (ZLBasePopUp* popup :
             std::initializer_list<ZLBasePopUp*>{&win, &lose, &outOfMove, &outOfSpace, &quit, &warning})
            popup->HideQuietly();
    }

    UIWin win;
    UILose lose;
    PopupOutOfMove outOfMove;
    PopupOutOfSpace outOfSpace;
    PopupQuit quit;
    PopupWarningWinStreak warning;
};

} // namespace brivane
