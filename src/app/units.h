#pragma once

// The units the program shows besides kg and cm.
namespace units {

// Pounds in one kilogram, as every mass is converted for display.
constexpr double poundsPerKilogram = 2.2046;

} // namespace units
