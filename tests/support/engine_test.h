#pragma once

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

// Every test runs in a fresh, seeded run of the engine with an empty data folder, and fails on any reported fault.
// A test that provokes one checks engine::FaultCount and then calls engine::ClearFaults.
namespace test {

// Steps the world by sixtieths of a second.
void StepFrames(int count = 1);
void StepSeconds(float seconds);

// Ends the run and begins another on the same data folder.
void Restart();

const std::filesystem::path& DataFolder();

} // namespace test
