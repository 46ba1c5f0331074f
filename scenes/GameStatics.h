#pragma once

// Puts the static state of every game class back to its process-start value. The test fixture
// calls it before every case, so the suite gives the same results in one process as in one
// process per case. A class that gains statics gains its reset here.
void ResetGameStatics();
