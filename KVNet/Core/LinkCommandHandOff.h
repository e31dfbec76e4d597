#pragma once

struct sParameterLinkingCommand;

// Hands one link request to the process's system builder. The caller holds the messages-poll
// lock, so that no message is delivered while the request is queued (the system builder's lock
// comes after it). Without a system builder the request is traced ("No system builder for the
// link of "<source>" to "<destination>"") and dropped: false.
bool HandLinkCommandToSystemBuilder(const sParameterLinkingCommand& command, bool bidirectional);
