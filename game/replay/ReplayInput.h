#pragma once
// The input layer of a recorded run and of a replay. Recording, it stands in front of the
// machine's own layer and writes down what each device was made as and what each read gave;
// replaying, it makes the same devices and gives the same reads back, in the same order, with
// no machine behind it. Only what the engine reads of a device is kept: the down bit of each
// key and button, the axes, hats and mouse movement.

#include "game/replay/ReplayRecords.h"
#include "platform/InputDevices.h"

#include <memory>

namespace tw {

// Where a recording's records go.
class TReplayRecordSink {
public:
    virtual ~TReplayRecordSink() = default;
    virtual void Record(const TReplayRecord& record) = 0;
};

// Where a replay's records come from.
class TReplayRecordSource {
public:
    virtual ~TReplayRecordSource() = default;
    // The next record when it is of `kind`. Otherwise false: the run has left the replay's path,
    // and the caller reads as a missing device would.
    virtual bool Take(TReplayRecordKind kind, TReplayRecord& record) = 0;
};

std::unique_ptr<InputSystem> RecordingInputSystem(std::unique_ptr<InputSystem> system,
                                                  TReplayRecordSink& sink);
std::unique_ptr<InputSystem> ReplayingInputSystem(TReplayRecordSource& source);

} // namespace tw
