// The maker's logo, shown once at start-up between fades from and to black.
// It reads no input: nothing shortens it.
#pragma once

int Logo();
