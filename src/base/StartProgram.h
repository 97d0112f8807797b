// Starts another program (the external updater) and waits for it, blocking the caller.
#pragma once

#include <chrono>
#include <string>

// How long Start_Program waits before leaving the program running and returning.
inline constexpr std::chrono::milliseconds Default_Start_Program_Limit{149999};

// Starts NomeSW with the parameter text Parameter (split into arguments at blanks, double
// quotes grouping) and waits until it ends or the limit has passed, checking every 10 ms.
// tipo asks for a hidden window, which has no meaning for a program without one here. A
// program that cannot be started returns false at once. The exit status is not reported.
bool Start_Program(const std::string& NomeSW, const std::string& Parameter, bool tipo);

// The wait limit; tests set a short one.
void Set_Start_Program_Limit(std::chrono::milliseconds Limit);
std::chrono::milliseconds Start_Program_Limit();
