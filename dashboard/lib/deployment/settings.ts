// The shape of the deployment settings. The values come from deployment.json through the generated module
// lib/deployment/index.ts (scripts/gen-deployment.mjs), the only place in the dashboard that carries them.
export interface DeploymentSettings {
  /** API service address; empty means the embedded offline default. */
  readonly api_base: string;
  readonly public_api_host: string;
  readonly web_site: string;
  readonly account_page: string;
  readonly mailboxes: {
    readonly support: string;
    readonly privacy: string;
    readonly workflow_requests: string;
  };
  readonly offline_account: {
    readonly usernames: readonly string[];
    readonly case_insensitive: boolean;
    readonly password: string;
    readonly token: string;
    readonly business_name: string;
  };
  readonly geocoder: { readonly address: string; readonly user_agent: string };
  readonly niche_request_address: string;
  readonly updater: { readonly endpoint_base: string; readonly pubkey: string };
  readonly security_policy: {
    readonly ipc_origin: string;
    readonly web_domain: string;
    readonly api_host: string;
    readonly cloud_platform_domain: string;
    readonly payment_api_host: string;
    readonly geocoder_host: string;
    readonly tile_domain: string;
  };
}
