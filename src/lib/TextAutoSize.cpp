/*
 * Sets a field's height to its text's height plus a gutter above and below.
 */
#include "lib/TextAutoSize.h"

#include "runtime/TextField.h"

void TextAutoSize::fitHeight(rt::TextField& field) {
    field.setSize(field.fieldWidth(), field.textHeight() + 2 * rt::TextField::kGutter);
}
