#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/button.h"
#include "platform/uikit/label.h"
#include "platform/uikit/text_field.h"
#include "platform/uikit/view_controller.h"
#include "platform/uikit/web_view.h"

namespace messageui {

enum class MailComposeResult { Cancelled, Saved, Sent, Failed };

struct MailError {
    std::string domain;
    int code = 0;
    std::string description;
};

class MailComposeViewController;

class MailComposeViewControllerDelegate {
public:
    virtual ~MailComposeViewControllerDelegate() = default;
    virtual void mailComposeControllerDidFinish(MailComposeViewController& controller, MailComposeResult result,
                                                const std::optional<MailError>& error) = 0;
};

// What the composer holds: the message as the user completes it.
struct MailDraft {
    std::vector<std::string> toRecipients;
    std::vector<std::string> ccRecipients;
    std::vector<std::string> bccRecipients;
    std::string subject;
    std::string body;
    bool bodyIsHTML = false;
};

// How a draft goes to the desktop's mail client: a mailto: URL, or a message file to open.
struct MailHandOver {
    enum class Kind { MailtoURL, MessageFile };
    Kind kind = Kind::MailtoURL;
    std::string target;  // the URL, or the file's path
};

// A mailto: URL (RFC 6068): the recipients, the subject and the body as plain text, every part
// percent-encoded as UTF-8.
std::string mailtoURL(const MailDraft& draft);
// The body as plain text: a line per "<br />", tags dropped, the five entities decoded.
std::string plainTextBody(const MailDraft& draft);
// The draft as a message file (RFC 5322): headers, the subject in RFC 2047 form when it is not
// ASCII, the body in UTF-8, marked as an unsent draft.
std::string messageFile(const MailDraft& draft);
// URLs past this length go to a message file instead: mail clients cut longer ones.
inline constexpr std::size_t kLongestMailtoURL = 2000;

// The mail composer: a screen over the current one with To, Subject and the body rendered, and
// Cancel, Save and Send. Send hands the draft to the desktop's mail client (a mailto: URL when
// short enough, else a message file written under the user's data folder and opened); Save
// writes the message file only. A hand-over that fails is said in the composer, which stays
// open with the draft. Nothing goes through a shell.
class MailComposeViewController : public uikit::ViewController {
public:
    MailComposeViewController();
    ~MailComposeViewController() override;

    // Whether the composer can at least save a draft (the user's data folder can be written).
    static bool canSendMail();
    static void setCanSendMailForTesting(std::optional<bool> answer);
    // Tests see each hand-over instead of a mail client; answering false makes it fail.
    using Opener = std::function<bool(const MailHandOver&)>;
    static void setOpenerForTesting(Opener opener);

    void setMailComposeDelegate(std::weak_ptr<MailComposeViewControllerDelegate> delegate);
    void setBarStyle(int style);  // 1: black
    int barStyle() const;
    void setSubject(const std::string& subject);
    void setToRecipients(std::vector<std::string> recipients);
    void setCcRecipients(std::vector<std::string> recipients);
    void setBccRecipients(std::vector<std::string> recipients);
    void setMessageBody(const std::string& body, bool isHTML);
    // The draft with what the user typed into To.
    MailDraft draft() const;

    // The composer's buttons.
    void cancel();
    void save();
    void send();
    // The line under the buttons: empty, or why a hand-over failed.
    std::string statusText() const;
    // The message file Save or a long Send wrote last.
    std::optional<std::string> savedFilePath() const;

    void loadView() override;
    void viewDidUnload() override;

    SCREEN_OUTLET(uikit::TextField, toField);
    SCREEN_OUTLET(uikit::Label, subjectLabel);
    SCREEN_OUTLET(uikit::WebView, bodyView);
    SCREEN_OUTLET(uikit::Label, statusLabel);

private:
    void finish(MailComposeResult result, const std::optional<MailError>& error);
    std::optional<std::string> writeMessageFile();
    void showStatus(const std::string& text);

    MailDraft draft_;
    int barStyle_ = 0;
    std::string status_;
    std::optional<std::string> savedPath_;
    std::weak_ptr<MailComposeViewControllerDelegate> delegate_;
};

}  // namespace messageui
