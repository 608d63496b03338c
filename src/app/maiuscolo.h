// Letters to capitals, as the words of a topic and a worksheet's title are shown.
#pragma once

#include <string>
#include <string_view>

namespace tarsola {

// Letters to capitals (Latin-1's accented ones included), every other character unchanged.
std::u16string maiuscolo(std::u16string_view testo);

}  // namespace tarsola
