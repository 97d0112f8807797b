// Starts another program (the external updater) and waits for it, blocking the caller.
#pragma once

#include <chrono>
#include <string>

// How long Start_Program waits before leaving the program running and returning.
inline constexpr std::chrono::milliseconds Default_Start_Program_Limit{149999};

// What became of a program Start_Program was asked to start.
enum class TProgram_Start { Not_Started, Ended, Left_Running };

// Starts NomeSW with the parameter text Parameter (split into arguments at blanks, double
// quotes grouping) and waits until it ends or the limit has passed, checking every 10 ms.
// tipo asks for a hidden window, which has no meaning for a program without one here. The
// exit status is not reported. A program still running at the limit is left running and
// awaited on a thread of its own, so it leaves no zombie behind when it ends.
TProgram_Start Start_Program(const std::string& NomeSW, const std::string& Parameter, bool tipo);

// True while a program Start_Program left running has not ended. The updater sends to the
// converter as long as it runs, so no second one may start meanwhile, whichever window asks.
bool Program_Left_Running();

// The wait limit; tests set a short one.
void Set_Start_Program_Limit(std::chrono::milliseconds Limit);
std::chrono::milliseconds Start_Program_Limit();
