#pragma once

/*  The names under which the parameter is known to hosts and in saved projects. They can never change. */
namespace karvento
{

constexpr auto stateType = "Parameters";
constexpr auto dryWetId = "drywet";

} // namespace karvento
