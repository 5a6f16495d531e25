// The screens around a score upload: the sending banner shown before the
// request (it stays on the display while the request blocks), its cover
// afterwards, and the success and failure screens that wait for a confirm.
#pragma once

int Sending();     // returns once the banner is fully revealed
int SendingOFF();  // covers the banner with black
int Sended();      // success; waits for a confirm
int NotSended();   // failure; waits for a confirm
