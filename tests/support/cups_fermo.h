// A print system that takes the connection and never answers (a frozen scheduler), on a
// loopback port that CUPS_SERVER names while it lives.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tarsola {

class CupsFermo {
public:
    CupsFermo() {
        presa_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in indirizzo{};
        indirizzo.sin_family = AF_INET;
        indirizzo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t lunghezza = sizeof indirizzo;
        pronto_ = ::bind(presa_, reinterpret_cast<sockaddr*>(&indirizzo), lunghezza) == 0 && ::listen(presa_, 8) == 0 &&
                  ::getsockname(presa_, reinterpret_cast<sockaddr*>(&indirizzo), &lunghezza) == 0;
        qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(ntohs(indirizzo.sin_port)));
    }
    ~CupsFermo() {
        qunsetenv("CUPS_SERVER");
        ::close(presa_);
    }
    CupsFermo(const CupsFermo&) = delete;
    CupsFermo& operator=(const CupsFermo&) = delete;
    bool pronto() const { return pronto_; }

private:
    int presa_ = -1;
    bool pronto_ = false;
};

}  // namespace tarsola
