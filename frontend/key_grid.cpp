/*
 * Builds the key-definition grid from the key table, one button per entry sharing one picture
 * strip. Crear fills ListaTeclas, update then marks the chosen button and records its name and
 * code in keyActiva and keyActivaId, and render draws every button with its own scale and alpha.
 */
#include "frontend/key_grid.h"

#include "frontend/key_names.h"
#include "state/assets.h"

int TgeneraTeclado::Crear() {
  // The strip is cut into 60 by 60 cells, one frame per table entry, and its handle is centred so
  // x and y are button centres.
  TImage strip = LoadAnimImage(asset::gfx_menus::allbuttons, 60, 60, 0, KEY_TABLE_SIZE);
  if (strip) MidHandleImage(strip);
  int c = 0, r = 0;
  for (int i = 0; i < KEY_TABLE_SIZE; ++i) {
    auto button = std::make_shared<TButton>();
    // Buttons are 52 apart, ten to a row: entry 12 gets c 2, r 1, so x 189, y 272; the 48 entries
    // fill four rows and eight of a fifth.
    button->x = float(85 + 52 * c);
    button->y = float(220 + 52 * r);
    button->frame = i;
    button->Imagen = strip;
    button->scale = 1;
    button->alfa = 0.5f;
    button->KeyId = KeyTableAt(i).code;
    button->keyName = KeyTableAt(i).name;
    if (++c > 9) {
      c = 0;
      ++r;
    }
    ListAddLast(ListaTeclas, button);
  }
  return 0;
}

int TgeneraTeclado::update(int ActiveKey, int Estado) {
  ListaTeclas->ForEach([&](const std::shared_ptr<TButton>& b) {
    // With any Estado other than 2 every button is dimmed and keyActiva and keyActivaId keep their
    // last values.
    if (b->frame == ActiveKey && Estado == 2) {
      b->alfa = 1;
      b->scale = 1.1f;
      keyActiva = b->keyName;
      keyActivaId = b->KeyId;
    } else {
      b->alfa = 0.5f;
      b->scale = 1;
    }
  });
  return 0;
}

int TgeneraTeclado::render() {
  ListaTeclas->ForEach([](const std::shared_ptr<TButton>& b) {
    // Scale is reset after each button, but blend and alpha are left as the last button set them.
    SetScale(b->scale, b->scale);
    SetBlend(LIGHTBLEND);
    SetAlpha(b->alfa);
    if (b->Imagen) DrawImage(b->Imagen, b->x, b->y, b->frame);
    SetScale(1, 1);
  });
  return 0;
}
