#pragma once

#include "level/end/PopupOutOfMove.h"
#include "level/end/PopupOutOfSpace.h"
#include "level/end/PopupQuit.h"
#include "level/end/PopupWarningWinStreak.h"
#include "level/end/UILose.h"
#include "level/end/UIWin.h"

namespace brivane {

struct Services;

/// The popups by which a level ends.
struct EndScreens {
    EndScreens(Services& services, EndingLevel& level, WinStreakController& winStreak)
        : win(services, level),
          lose(services, level),
          outOfMove(services, level),
          outOfSpace(services, level),
          quit(services, level),
          warning(services, level, winStreak) {}

    /// Without a sound.
    void CloseAll() {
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
