// The counter's hook on the message launcher, which holds the "wave won" flag.
#if __has_include("game/final_message.h")
#include "game/final_message.h"
#include "game/level.h"

int Tlevel::Update(TLanzarMensajeFinal& msg) { return Update(msg.TIdmensaje); }
#endif
