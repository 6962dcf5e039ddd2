#pragma once

#include <nlohmann/json.hpp>

namespace pellamora::drive {

using Json = nlohmann::json;

/// The `state` of an answer. It only looks.
Json DescribeState();

}  // namespace pellamora::drive
