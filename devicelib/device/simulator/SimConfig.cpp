#include "devicelib/device/simulator/SimConfig.h"

#include "config/MakerConfig.h"

namespace sim {

std::string ConfiguredChallengeText() { return MAKER_DEVICE_SESSION_CHALLENGE; }
std::string ConfiguredAnswerText() { return MAKER_DEVICE_SESSION_ANSWER; }

} // namespace sim
