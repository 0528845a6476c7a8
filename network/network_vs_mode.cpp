// The network two-player mode. Its rounds run the two-player round sequencer,
// which this build does not have yet: a session that was set up is left at
// once, in order, and the main loop goes on to the attract cycle.
#include "network/network.h"

void NetworkVsMode() { CloseNetworkSession(); }
