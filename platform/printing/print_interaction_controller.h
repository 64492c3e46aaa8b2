#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace printing {

enum class PrintInfoOutputType { General = 0, Photo = 1, Grayscale = 2 };
enum class PrintInfoDuplex { None = 0, LongEdge = 1, ShortEdge = 2 };

// How a job prints: its kind, the name the print queue shows, and two-sided printing.
struct PrintInfo {
    PrintInfoOutputType outputType = PrintInfoOutputType::General;
    std::string jobName;
    PrintInfoDuplex duplex = PrintInfoDuplex::None;

    static std::shared_ptr<PrintInfo> printInfo() { return std::make_shared<PrintInfo>(); }
};

struct PrintError {
    std::string domain;
    unsigned code = 0;
};

// HTML laid out on as many pages as it needs.
struct MarkupTextPrintFormatter {
    std::string markupText;
};

class PrintInteractionController;

// The controller's delegate; the calls it may answer are all optional, so none is declared yet.
class PrintInteractionControllerDelegate {
public:
    virtual ~PrintInteractionControllerDelegate() = default;
};

// The application's one print controller, on the desktop's print dialog: a job is either a
// printing item (picture data) or a markup formatter. Presenting opens the dialog without
// waiting; the completion handler runs once the job is printed, cancelled or failed.
class PrintInteractionController {
public:
    using CompletionHandler = std::function<void(PrintInteractionController* controller, bool completed,
                                                 const std::optional<PrintError>& error)>;

    static PrintInteractionController* sharedPrintController();
    // True for data the controller can print: a picture in a format the platform reads.
    static bool canPrintData(const std::string& data);
    static bool isPrintingAvailable();

    void setDelegate(std::weak_ptr<PrintInteractionControllerDelegate> delegate);
    std::weak_ptr<PrintInteractionControllerDelegate> delegate() const;
    void setPrintInfo(std::shared_ptr<PrintInfo> info);
    std::shared_ptr<PrintInfo> printInfo() const;
    void setShowsPageRange(bool shows);
    bool showsPageRange() const;
    // Setting one kind of job clears the other.
    void setPrintingItem(std::string data);
    void setPrintFormatter(std::shared_ptr<MarkupTextPrintFormatter> formatter);
    std::shared_ptr<MarkupTextPrintFormatter> printFormatter() const;

    // Shows the print options (animated is accepted for the platform's signature). False when
    // there is nothing to print.
    bool presentAnimated(bool animated, CompletionHandler completion);

    // Tests: jobs go to this PDF file without a dialog; empty restores the dialog.
    static void setPrintToFileForTesting(std::string pdfPath);
    // Tests: the next presented job ends as a cancelled dialog, or fails with this error.
    enum class TestOutcome { Print, Cancel, Fail };
    static void setTestOutcome(TestOutcome outcome, PrintError error = {});
    // The settings the last job printed with (tests check duplex and name).
    struct PrintedJob {
        std::string documentName;
        bool longEdgeDuplex = false;
        bool pageRangeShown = false;
        bool grayscale = false;
    };
    static std::optional<PrintedJob> lastPrintedJobForTesting();

private:
    PrintInteractionController() = default;
    std::weak_ptr<PrintInteractionControllerDelegate> delegate_;
    std::shared_ptr<PrintInfo> info_;
    bool showsPageRange_ = false;
    std::optional<std::string> item_;
    std::shared_ptr<MarkupTextPrintFormatter> formatter_;
};

}  // namespace printing
