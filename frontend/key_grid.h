// The on-screen key grid of the key-definition screen: one button per entry
// of the key table, ten to a row, sharing one picture strip.
#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"

class TButton {
 public:
  float x = 0, y = 0;  // centre on screen
  float scale = 0;
  TImage Imagen;  // the shared strip; a button without it is not drawn
  int frame = 0;  // strip cell = index in the key table
  int KeyId = 0;
  float alfa = 0;
  std::string keyName;
};

class TgeneraTeclado {
 public:
  std::shared_ptr<TList<TButton>> ListaTeclas = CreateList<TButton>();
  std::string keyActiva = "1";
  int keyActivaId = 49;

  int Crear();
  // In mode 2 highlights button `ActiveKey` and makes it the active key; in
  // mode 1 nothing is highlighted and the active key stays.
  int update(int ActiveKey, int Estado);
  int render();
};
