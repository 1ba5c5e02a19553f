// The morning summary as the service sends it.
import { DASHBOARD_API } from '../api/paths';

export const DIGEST_KEY = `${DASHBOARD_API}/digest`;

export interface MorningDigest {
  generated_at?: string;
  headline?: string;
  sms_body?: string | null;
  stats?: Record<string, unknown>;
  body_markdown?: string;
}

export interface DigestReply {
  available?: boolean;
  digest?: MorningDigest | null;
}
