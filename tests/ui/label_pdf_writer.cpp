// Writes the sample plan's labels as the calculator writes them, through the label module in a
// process without Qt, so that the window's tests can compare them with the window's.
#include "app/labels.h"
#include "label_plans.h"

#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: label_pdf_writer FILE.pdf sheet|roll\n";
        return 2;
    }
    const reelcut::LabelLayout layout = std::string_view(argv[2]) == "roll"
                                            ? reelcut::LabelLayout::Roll
                                            : reelcut::LabelLayout::Sheet;
    const reelcut::Status written = reelcut::writeLabelsPdfFile(
        argv[1], reelcut::planLabels(samplePlan(), reelcut::LabelWords{}), layout);
    if (!written.ok()) {
        std::cerr << written.message() << '\n';
        return 1;
    }
    return 0;
}
