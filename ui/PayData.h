#pragma once
#include <string>
#include <utility>

// A purchase record as a store receipt names it: the transaction, the product and who owns the
// purchase. No money is taken anywhere in the game, so nothing fills one; it is kept for a
// payment service that would.
class PayData {
  public:
    PayData() = default;
    PayData(std::string transactionId, std::string productId, std::string inAppOwnershipType)
        : transaction_id(std::move(transactionId)),
          product_id(std::move(productId)),
          in_app_ownership_type(std::move(inAppOwnershipType)) {}

    const std::string& GetTransactionId() const { return transaction_id; }
    const std::string& GetProductId() const { return product_id; }
    const std::string& GetInAppOwnershipType() const { return in_app_ownership_type; }
    void SetTransactionId(std::string value) { transaction_id = std::move(value); }
    void SetProductId(std::string value) { product_id = std::move(value); }
    void SetInAppOwnershipType(std::string value) { in_app_ownership_type = std::move(value); }

  private:
    std::string transaction_id;
    std::string product_id;
    std::string in_app_ownership_type;
};
