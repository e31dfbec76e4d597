#pragma once

// The user permissions the copy/paste/reset and listen frames ask for.
namespace HighlightPermissions {
constexpr int kPreamp = 10;
constexpr int kTrim = 11;
constexpr int kEQ = 12;
constexpr int kDynamics = 13;
constexpr int kExtIn = 17;
constexpr int kPEQ = 18;
constexpr int kGEQ = 19;
constexpr int kCompressor = 20;
constexpr int kParameters = 26;
constexpr int kControls = 47;
// No permission is asked.
constexpr int kAllowed = -1;
} // namespace HighlightPermissions
