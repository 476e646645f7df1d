#pragma once
// Level and age answers about an owned creature.
#include <string>

class DBMyProduct;

class Objects {
  public:
    static int ProductLevel(const DBMyProduct& myProduct);
    // Creatures do not age in this game.
    static int ProductAgeLevel(const DBMyProduct& myProduct);
    static std::string ProductAgeSuffix(int ageLabel);
};
