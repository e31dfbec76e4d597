#pragma once

// One device class id of each receiver model record, as receivers advertise them.
namespace ReceiverClassIds {
constexpr const char* kUlxd1 = "CCCD012C-E139-11DF-8DF8-0015C5F3F612";
constexpr const char* kUlxd4 = "CCD1CAF4-E139-11DF-9F98-0015C5F3F612";
constexpr const char* kQlxd = "CCE8D7E4-E139-11DF-86E4-0015C5F3F612";
constexpr const char* kAxt = "CCB90E10-E139-11DF-8E92-0015C5F3F612";
constexpr const char* kP10T = "CCC665EC-E139-11DF-86B9-0015C5F3F612";
constexpr const char* kAd2 = "CD282D40-E139-11DF-8481-0015C5F3F612";
constexpr const char* kAd4 = "CD28E12C-E139-11DF-8153-0015C5F3F612";
} // namespace ReceiverClassIds
