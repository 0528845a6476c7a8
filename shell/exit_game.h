// The one way out of a running game: options saved, devices closed.
#pragma once

[[noreturn]] void ExitGame();
