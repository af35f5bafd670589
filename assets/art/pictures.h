#pragma once
// Draws any picture of the table at its exact size.
#include "assets/art/picture_table.h"
#include "assets/pic/pic_writer.h"

PicPicture RenderPicture(const PictureEntry& entry);
