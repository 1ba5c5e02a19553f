// How the offline back end says no. A handler throws; the message is the text the user reads, and the API client
// hands it on as a 404 with the payload {detail}.

export const REFUSAL_STATUS = 404;

/** The error thrown for a refusal until the API client's own error type is passed in through `RefusalFactory`. */
export class LocalRefusal extends Error {
  readonly status = REFUSAL_STATUS;
  readonly payload: { detail: string };

  constructor(message: string) {
    super(message);
    this.name = 'LocalRefusal';
    this.payload = { detail: message };
  }
}

/** Builds the error a refusal throws, given its message. */
export type RefusalFactory = (message: string) => Error;

export const localRefusal: RefusalFactory = (message) => new LocalRefusal(message);
