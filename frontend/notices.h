// The two screens outside the state loop: the notice shown at start-up when
// the data folder cannot be written, and the donation request on leaving.
#pragma once

// Both return after their closing fade. donate opens the donation page in
// the browser afterwards when its donate button was chosen.
int noCD();
int donate();

// The donation screen without the browser: 1 when donate was chosen at the
// confirm, 2 for exit.
int RunDonateChoice();
