// Byte-level mutation seldom makes an extreme number and leaves its document well-formed, so every
// fourth mutation puts one in the place of an attribute's value.
#include <array>
#include <cstdint>
#include <random>
#include <string>

// Supplies libFuzzer's custom mutator, which either swaps one quoted value for an extreme number
// or hands the bytes to the stock mutator declared here. All choices are drawn from the given
// seed, so the same input and seed repeat the same mutation.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  static constexpr std::array Extremes = {"",
                                          "0",
                                          "-1",
                                          "2147483647",
                                          "-2147483648",
                                          "4294967296",
                                          "7FFFFFFF",
                                          "9223372036854775807",
                                          "-9223372036854775808",
                                          "9223372036854775807|1",
                                          "-922337203685477.5807",
                                          "1e308",
                                          "1e-308",
                                          "nan"};
  std::mt19937 random(seed);
  std::string text(data, data + size);
  // The added one keeps the divisor above zero for empty input; a search from the very end finds
  // nothing.
  const std::size_t equals = text.find('=', random() % (size + 1));
  // The size check makes sure that a quote and one more character follow the equals sign.
  if (random() % 4 == 0 && equals != std::string::npos && equals + 2 < size) {
    const std::size_t start = equals + 2;
    // Whatever follows the equals sign is taken as the quote, so both kinds work. In a="5" the
    // sign is at 1, the value starts at 3 and ends at 4.
    const std::size_t end = text.find(text[equals + 1], start);
    if (end != std::string::npos) {
      text.replace(start, end - start, Extremes[random() % Extremes.size()]);
      // A longer value may outgrow the buffer, so the copy is cut at maxSize and the new length
      // returned.
      return text.copy(reinterpret_cast<char*>(data), maxSize);
    }
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}
