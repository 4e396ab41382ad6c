// The program's main procedure: read the named files, collect the distinct
// lowercased words, print the monotone ones in slot order.
#pragma once

namespace monowords {

void main();

}  // namespace monowords
