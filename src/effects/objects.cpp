/*
 * Answers with the stored level, a fixed age of 0, and the suffix "b" unless the label is 1 or 7.
 */
#include "effects/objects.h"

#include "store/my_product.h"

int Objects::ProductLevel(const DBMyProduct& myProduct) { return myProduct.my_level; }

int Objects::ProductAgeLevel(const DBMyProduct&) { return 0; }

std::string Objects::ProductAgeSuffix(int ageLabel) {
    if (ageLabel == 1) return "a";
    if (ageLabel == 7) return "c";
    return "b";
}
