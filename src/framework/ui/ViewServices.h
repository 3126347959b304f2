#pragma once

namespace brivane {

class Landmarks;
class Scheduler;
class ScreenStack;
class SoundController;
class StringTable;

/// What every view model is built on: the scheduler its scope runs on, the stack it shows on, and the sound,
/// the texts and the landmarks that views share. `Services` gives it; a view model that needs more takes it
/// in its own constructor.
struct ViewServices {
    Scheduler& scheduler;
    ScreenStack& screens;
    SoundController& sound;
    const StringTable& strings;
    Landmarks& landmarks;
};

} // namespace brivane
