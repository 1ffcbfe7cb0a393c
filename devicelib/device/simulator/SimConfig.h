#pragma once
// The device family's session texts as the build configures them: the
// challenge the host sends encrypted and the answer the device returns.

#include <string>

namespace sim {

std::string ConfiguredChallengeText();
std::string ConfiguredAnswerText();

} // namespace sim
