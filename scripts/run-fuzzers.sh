#!/usr/bin/env bash
# Runs every libFuzzer target of build-fuzz briefly, each growing its corpus in a scratch copy of
# its seeds so the run never changes the repository, as many at a time as there are cores: the
# targets' seconds add up to about six minutes, three on two cores. An input that fails is left in
# build-fuzz/artifacts; keep it in the target's regressions/ folder. Call it inside the test
# command's network namespace.
set -euo pipefail
cd "$(dirname "$0")/.."

slots=$(nproc)
rm -rf build-fuzz/tmp build-fuzz/logs
mkdir -p build-fuzz/artifacts build-fuzz/logs
pids=()
names=()

# Prints the output of the oldest running target once it ends; false when it failed.
finish_oldest() {
  local status=0
  wait "${pids[0]}" || status=$?
  cat "build-fuzz/logs/${names[0]}.log"
  if [ "$status" -ne 0 ]; then
    echo "=== ${names[0]} failed (exit ${status})"
    failed=1
  fi
  pids=("${pids[@]:1}")
  names=("${names[@]:1}")
}

# fuzz_one <executable> <seed folder> <seconds>
fuzz_one() {
  local name corpus scratch
  name=$(basename "$1")
  corpus="build-fuzz/corpus/$name"
  scratch="$PWD/build-fuzz/tmp/$name"
  rm -rf "$corpus"
  mkdir -p "$corpus" "$scratch"
  cp "$2"/* "$corpus"/
  while [ "${#pids[@]}" -ge "$slots" ]; do
    finish_oldest
  done
  # Targets keep their scratch folders in TMPDIR, one of their own, since libFuzzer's exit skips
  # their clean-up. Rejected input prints error traces on standard output: -close_fd_mask=1 keeps
  # them out.
  TMPDIR="$scratch" "$1" -max_total_time="$3" -print_final_stats=1 -close_fd_mask=1 \
    -artifact_prefix=build-fuzz/artifacts/ "$corpus" > "build-fuzz/logs/$name.log" 2>&1 &
  pids+=("$!")
  names+=("$name")
}

failed=0
# The most time to the targets with the most code behind them.
fuzz_one build-fuzz/fuzz/ReceiveStateMachineFuzzer fuzz/KVNet/corpus 40
fuzz_one build-fuzz/fuzz/UnitDiscoveryFuzzer fuzz/KVNet/UnitDiscovery/corpus 15
fuzz_one build-fuzz/fuzz/StageBoxMessageFuzzer fuzz/StageBox/corpus 60
fuzz_one build-fuzz/fuzz/ProcessingFuzzer fuzz/StageBox/Processing/corpus 25
fuzz_one build-fuzz/fuzz/GraphicEQFuzzer fuzz/StageBox/Processing/graphic-eq-corpus 15
fuzz_one build-fuzz/fuzz/ConfigurationRecordFuzzer fuzz/QRVCommon/corpus 20
fuzz_one build-fuzz/fuzz/SceneSafesFuzzer fuzz/QRVCommon/scene-safes-corpus 20
fuzz_one build-fuzz/fuzz/MIDIMatchFuzzer fuzz/Common/corpus 20
fuzz_one build-fuzz/fuzz/AutoMicMixerFuzzer fuzz/StageBox/AutoMicMixer/corpus 15
fuzz_one build-fuzz/fuzz/SceneFileFuzzer fuzz/QRVCommon/SceneFile/corpus 15
fuzz_one build-fuzz/fuzz/SceneManagerFuzzer fuzz/QRVCommon/SceneManager/corpus 15
fuzz_one build-fuzz/fuzz/AudioCoreFuzzer fuzz/StageBox/AudioCore/corpus 15
fuzz_one build-fuzz/fuzz/RackSceneSafesFuzzer fuzz/StageBox/RackSceneSafes/corpus 15
fuzz_one build-fuzz/fuzz/UserProfileFuzzer fuzz/StageBox/UserProfiles/corpus 15
fuzz_one build-fuzz/fuzz/ShowRecallFuzzer fuzz/StageBox/ShowRecall/corpus 10
fuzz_one build-fuzz/fuzz/MIDIStreamFuzzer fuzz/StageBox/MIDI/corpus 15
fuzz_one build-fuzz/fuzz/SceneFrontEndDataFuzzer fuzz/QRVCommon/SceneFrontEndData/corpus 15
fuzz_one build-fuzz/fuzz/SceneFrontEndFuzzer fuzz/Surface/SceneFrontEnd/corpus 15
fuzz_one build-fuzz/fuzz/SurfaceMessageFuzzer fuzz/Surface/Messages/corpus 15
fuzz_one build-fuzz/fuzz/DriverObjectsFuzzer fuzz/QtGUIComponents/KVNetDrivers/corpus 15
while [ "${#pids[@]}" -gt 0 ]; do
  finish_oldest
done
rm -rf build-fuzz/tmp
exit "$failed"
