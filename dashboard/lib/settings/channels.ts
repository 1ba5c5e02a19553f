// The messaging channels overview: the dedicated number, the numbers in their grace period, the e-mail identity.
import { ApiError } from '../api/errors';

export const CHANNELS_KEY = '/v1/dashboard/channels';
export const PORT_IN_KEY = '/v1/dashboard/channels/port-in';

export interface ChannelPhoneNumber {
  phone_number: string;
  status: string;
  purpose: string;
  a2p_status: string;
  grace_until: string | null;
}

export interface DnsRecord {
  type: string;
  status: string;
  name: string;
  value: string;
}

export type VerificationStatus = 'verified' | 'failed' | 'verifying' | 'pending';

export interface EmailIdentity {
  domain: string;
  from_address: string;
  verification_status: VerificationStatus;
  dns_records: DnsRecord[];
}

export interface ChannelsOverview {
  phone_numbers: ChannelPhoneNumber[];
  email_identities: EmailIdentity[];
  self_service_phone: boolean;
  self_service_email: boolean;
}

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
const text = (value: unknown) => (typeof value === 'string' ? value : '');
const objects = (value: unknown) => (Array.isArray(value) ? value.filter(isObject) : []);

export function verificationStatus(value: unknown): VerificationStatus {
  return value === 'verified' || value === 'failed' || value === 'verifying' ? value : 'pending';
}

function dnsRecords(value: unknown): DnsRecord[] {
  return objects(isObject(value) ? value.records : undefined).map((record) => ({
    type: text(record.type) || text(record.record) || 'TXT',
    status: text(record.status),
    name: text(record.name),
    value: text(record.value),
  }));
}

/** The overview read; null when the reply is empty or not an object. */
export function channelsOverview(value: unknown): ChannelsOverview | null {
  if (!isObject(value) || Object.keys(value).length === 0) return null;
  return {
    phone_numbers: objects(value.phone_numbers).map((n) => ({
      phone_number: text(n.phone_number),
      status: text(n.status),
      purpose: text(n.purpose),
      a2p_status: text(n.a2p_status),
      grace_until: typeof n.grace_until === 'string' && n.grace_until !== '' ? n.grace_until : null,
    })),
    email_identities: objects(value.email_identities).map((identity) => ({
      domain: text(identity.domain),
      from_address: text(identity.from_address),
      verification_status: verificationStatus(identity.verification_status),
      dns_records: dnsRecords(identity.dns_records),
    })),
    self_service_phone: value.self_service_phone === true,
    self_service_email: value.self_service_email === true,
  };
}

/** The first active number that is not the business's own line, else the first active one, else none. */
export function currentNumber(numbers: readonly ChannelPhoneNumber[]): ChannelPhoneNumber | null {
  const active = numbers.filter((n) => n.status === 'active');
  return active.find((n) => n.purpose !== 'owner_business') ?? active[0] ?? null;
}

export const graceNumbers = (numbers: readonly ChannelPhoneNumber[]) => numbers.filter((n) => n.status === 'grace');

export const statusPill = (status: string) => (status === 'active' ? 'Active' : status);

export const a2pPill = (a2p: string) => `Texting approval: ${a2p.replace(/_/g, ' ')}`;

export const VERIFICATION_PILLS: Readonly<Record<VerificationStatus, string>> = {
  verified: 'Verified',
  failed: 'Failed',
  verifying: 'Verifying',
  pending: 'Pending',
};

/** The end of the grace line: the local date, or "7 days from the switch" without one. */
export function graceUntilText(value: string | null, locale = 'en-US', timeZone?: string): string {
  const at = value === null ? Number.NaN : Date.parse(value);
  if (Number.isNaN(at)) return '7 days from the switch';
  return new Date(at).toLocaleDateString(locale, { dateStyle: 'medium', timeZone });
}

/** The domain field is ready once its trimmed text has three characters. */
export const canAddDomain = (domain: string) => domain.trim().length >= 3;

export const isVerifiedReply = (reply: unknown) => isObject(reply) && reply.verification_status === 'verified';

/** The description of the failed overview state: a 404 means no live service behind this workspace. */
export function overviewFailureText(error: unknown): string {
  return error instanceof ApiError && error.status === 404
    ? "We couldn't load phone and email setup. Try again, or come back when this workspace is connected to the live service."
    : 'Check your internet and try again.';
}

export interface PortInRequest {
  id: string;
  phone_number: string;
  status: string;
  carrier: string;
}

export function portInRequests(value: unknown): PortInRequest[] {
  return objects(isObject(value) ? value.requests : undefined).map((r) => ({
    id: text(r.id),
    phone_number: text(r.phone_number),
    status: text(r.status),
    carrier: text(r.carrier),
  }));
}

export const PORT_IN_FIELDS = [
  { name: 'carrier', label: 'Carrier', placeholder: 'Verizon' },
  { name: 'account_number', label: 'Account number' },
  { name: 'pin', label: 'Account PIN', type: 'password' },
  { name: 'phone_number', label: 'Number to port' },
  { name: 'billing_name', label: 'Billing name' },
  { name: 'billing_address', label: 'Billing address' },
] as const;
